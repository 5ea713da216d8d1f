[
  {"time": 2,  "monsterId": 6,  "count": 10, "timeInterval": 0.55, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["2_2_a"]},
  {"time": 9,  "monsterId": 6,  "count": 10, "timeInterval": 0.55, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["2_2_b"]},
  {"time": 13, "monsterId": 14, "count": 5,  "timeInterval": 1.2,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["2_2_2"]},
  {"time": 20, "monsterId": 7,  "count": 6,  "timeInterval": 1.2,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["2_2_1"]},
  {"time": 33, "monsterId": 6,  "count": 14, "timeInterval": 0.45, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["2_1_c"]},
  {"time": 37, "monsterId": 3,  "count": 14, "timeInterval": 0.5,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["2_2_3"]},
  {"time": 43, "monsterId": 7,  "count": 7,  "timeInterval": 1.05, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["2_2_2"]},
  {"time": 48, "monsterId": 32, "count": 1,  "timeInterval": 0,    "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["2_2_1"]},
  {"time": 58, "monsterId": 31, "count": 1,  "timeInterval": 0,    "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["2_2_3"]},
  {"time": 60, "monsterId": 14, "count": 13, "timeInterval": 0.75, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["2_2_2"]},
  {"time": 64, "monsterId": 6,  "count": 20, "timeInterval": 0.3,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["2_2_a"]},
  {"time": 67, "monsterId": 14, "count": 8,  "timeInterval": 0.75, "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["2_2_1"]},
  {"time": 70, "monsterId": 3,  "count": 17, "timeInterval": 0.5,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["2_2_1"]},
  {"time": 74, "monsterId": 6,  "count": 20, "timeInterval": 0.3,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["2_2_b"]},
  {"time": 79, "monsterId": 14, "count": 5,  "timeInterval": 0.8,  "monsterLevel": 2, "monsterGrade": 0, "monsterType": 1, "path": ["2_2_3"]}
]
