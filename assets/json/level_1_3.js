[
  {"time": 2,  "monsterId": 2,  "count": 4,  "timeInterval": 1.5,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["1_3_c"]},
  {"time": 7,  "monsterId": 1,  "count": 5,  "timeInterval": 1.3,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["1_3_1"]},
  {"time": 14, "monsterId": 4,  "count": 2,  "timeInterval": 3,    "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["1_3_2"]},
  {"time": 18, "monsterId": 2,  "count": 5,  "timeInterval": 1,    "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["1_3_b"]},
  {"time": 30, "monsterId": 2,  "count": 7,  "timeInterval": 0.85, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["1_3_c"]},
  {"time": 33, "monsterId": 4,  "count": 2,  "timeInterval": 3,    "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["1_3_1"]},
  {"time": 38, "monsterId": 8,  "count": 8,  "timeInterval": 0.8,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["1_3_2"]},
  {"time": 50, "monsterId": 28, "count": 1,  "timeInterval": 0,    "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["1_3_1"]},
  {"time": 54, "monsterId": 2,  "count": 14, "timeInterval": 0.5,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["1_3_a"]},
  {"time": 55, "monsterId": 5,  "count": 4,  "timeInterval": 2,    "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["1_3_2"]},
  {"time": 58, "monsterId": 4,  "count": 4,  "timeInterval": 1.5,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["1_3_1"]},
  {"time": 59, "monsterId": 2,  "count": 11, "timeInterval": 0.55, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["1_3_c"]},
  {"time": 63, "monsterId": 2,  "count": 13, "timeInterval": 0.5,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["1_3_b"]}
]
