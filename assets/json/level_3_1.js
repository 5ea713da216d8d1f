[
  {"time": 2,  "monsterId": 9,  "count": 12, "timeInterval": 0.6, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_3"]},
  {"time": 9,  "monsterId": 10, "count": 4,  "timeInterval": 1.3, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_1"]},
  {"time": 16, "monsterId": 13, "count": 8,  "timeInterval": 0.6, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_a"]},
  {"time": 22, "monsterId": 9,  "count": 8,  "timeInterval": 0.6, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_2"]},
  {"time": 33, "monsterId": 16, "count": 3,  "timeInterval": 1.8, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_3"]},
  {"time": 37, "monsterId": 10, "count": 5,  "timeInterval": 1.2, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_2"]},
  {"time": 43, "monsterId": 13, "count": 10, "timeInterval": 0.5, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_c"]},
  {"time": 49, "monsterId": 9,  "count": 10, "timeInterval": 0.5, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_1"]},
  {"time": 54, "monsterId": 35, "count": 1,  "timeInterval": 0,   "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_2"]},
  {"time": 64, "monsterId": 34, "count": 1,  "timeInterval": 0,   "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_1"]},
  {"time": 66, "monsterId": 16, "count": 5,  "timeInterval": 1.5, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_3"]},
  {"time": 68, "monsterId": 9,  "count": 16, "timeInterval": 0.5, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_3"]},
  {"time": 76, "monsterId": 10, "count": 6,  "timeInterval": 1,   "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_2"]},
  {"time": 81, "monsterId": 13, "count": 10, "timeInterval": 0.5, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_b"]},
  {"time": 86, "monsterId": 9,  "count": 10, "timeInterval": 0.5, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_1"]}
]
