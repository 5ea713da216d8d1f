[
  {"time": 2,  "monsterId": 13, "count": 10, "timeInterval": 0.5, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_c"]},
  {"time": 7,  "monsterId": 16, "count": 3,  "timeInterval": 1.6, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_2"]},
  {"time": 13, "monsterId": 13, "count": 8,  "timeInterval": 0.5, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_b"]},
  {"time": 18, "monsterId": 10, "count": 5,  "timeInterval": 1.2, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_1"]},
  {"time": 30, "monsterId": 34, "count": 1,  "timeInterval": 0,   "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_2"]},
  {"time": 33, "monsterId": 13, "count": 14, "timeInterval": 0.4, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_a"]},
  {"time": 37, "monsterId": 9,  "count": 10, "timeInterval": 0.6, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_3"]},
  {"time": 42, "monsterId": 13, "count": 12, "timeInterval": 0.4, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_c"]},
  {"time": 47, "monsterId": 10, "count": 5,  "timeInterval": 1.2, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_2"]},
  {"time": 52, "monsterId": 16, "count": 3,  "timeInterval": 1.6, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_1"]},
  {"time": 63, "monsterId": 34, "count": 2,  "timeInterval": 3,   "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_2"]},
  {"time": 68, "monsterId": 13, "count": 18, "timeInterval": 0.3, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_c"]},
  {"time": 71, "monsterId": 16, "count": 4,  "timeInterval": 1.6, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_2"]},
  {"time": 74, "monsterId": 13, "count": 16, "timeInterval": 0.3, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_b"]},
  {"time": 80, "monsterId": 13, "count": 16, "timeInterval": 0.3, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_a"]},
  {"time": 84, "monsterId": 9,  "count": 10, "timeInterval": 0.5, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["3_2_1", "3_2_3"]}
]
